// The inside of a plate's face, where most of a menu's pixels are: one read and nothing else.
void main() {
    pixel = vec4(texture(image, uv).rgb * color.rgb, 1.0);
}
