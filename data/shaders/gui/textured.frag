void main() {
    pixel = texture(image, uv) * color;
}
