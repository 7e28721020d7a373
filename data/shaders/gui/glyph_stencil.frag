// Ink through a mask, with specks of the paint missing where it is worn.
#define logicalSize values[0].xy
#define wear values[0].z

float Speck(vec2 place) {
    vec3 mixed = fract(floor(place).xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

void main() {
    vec2 place = uv * logicalSize;
    float specks = Speck(place / 1.7) * (0.75 + 0.25 * Speck(place / 9.0));
    float worn = clamp((specks - 1.0 + 0.075 * wear) * 9.0, 0.0, 0.6);
    pixel = vec4(color.rgb, color.a * texture(image, uv).a * (1.0 - worn));
}
