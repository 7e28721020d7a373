// Surfaces that ignore the light: lines, particles, overlays and shield shells.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 viewProjection;
uniform vec3 viewDirection;

out vec4 tint;
out vec2 texturePoint;
out float facing;

void main() {
    tint = color;
    texturePoint = uv;
    facing = abs(dot(normal, viewDirection)) * inversesqrt(max(dot(normal, normal), 1e-30));
    gl_Position = viewProjection * vec4(position, 1.0);
}
