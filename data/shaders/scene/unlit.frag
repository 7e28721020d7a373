uniform sampler2D baseMap;

in vec4 tint;
in vec2 texturePoint;
in float facing;

out vec4 pixel;

void main() {
    pixel = tint;
#ifdef TEXTURED
    pixel *= texture(baseMap, texturePoint);
#endif
#ifdef SHELL
    // Nearly clear in the middle, so that the unit inside stays readable.
    float rim = 1.0 - facing;
    pixel.a = min(pixel.a * (0.2 + 2.6 * rim * rim), 1.0);
#endif
}
