flat in vec4 place;
flat in vec4 cone;
flat in vec3 color;
in vec3 worldPoint;

out vec4 pixel;  // how far the ground below moves towards white

void main() {
    pixel = vec4(color * LampShare(place, cone, worldPoint, vec3(0, 1, 0)), 0.0);
}
