uniform sampler2D baseMap;
uniform vec3 viewDirection;

in vec2 screenPoint;

out vec4 pixel;

// All of an orthographic camera's rays meet the sky in one point, so a window of the panorama
// around that point is shown instead.
const vec2 Window = vec2(0.12, 0.15);
const float Pi = 3.14159265;

void main() {
    vec2 center = vec2(0.5, 0.5 + asin(viewDirection.y) / Pi);
    pixel = vec4(textureLod(baseMap, center + screenPoint * Window, 0.0).rgb, 1.0);
}
