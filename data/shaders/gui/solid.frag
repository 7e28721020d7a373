void main() {
    pixel = color;
}
