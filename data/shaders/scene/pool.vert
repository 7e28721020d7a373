// A square of ground under each lamp, six vertices for each.

uniform mat4 viewProjection;

flat out int lamp;
flat out vec4 place;
flat out vec4 cone;
flat out vec3 color;
out vec3 worldPoint;

const float GroundAlbedo = 0.42;

const vec2 Corners[6] = vec2[](vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(1, -1));

void main() {
    lamp = gl_VertexID / 6;
    place = lampPlaces[lamp];
    cone = lampCones[lamp];
    color = lampColors[lamp].rgb * GroundAlbedo;
    float radius = sqrt(max(1.0 / place.w - place.y * place.y, 0.0));
    vec2 ground = place.xz + Corners[gl_VertexID % 6] * radius;
    worldPoint = vec3(ground.x, PoolHeight, ground.y);
    gl_Position = viewProjection * vec4(worldPoint, 1.0);
}
