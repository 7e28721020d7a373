// Point and spot lights. What stands above the ground takes their light at its vertices; the ground,
// whose triangles are too large for that, is lit by a pool drawn under each lamp.

const float PoolHeight = 0.105;

uniform highp int lampCount;
uniform vec4 lampPlaces[4];  // w: one over the squared range
uniform vec4 lampColors[4];
uniform vec4 lampCones[4];

float LampShare(vec4 place, vec4 cone, vec3 point, vec3 normal) {
    vec3 ray = point - place.xyz;
    float distanceSq = dot(ray, ray) + 1e-4;
    ray *= inversesqrt(distanceSq);
    float reach = max(1.0 - distanceSq * place.w, 0.0);
    return reach * reach * clamp(dot(ray, cone.xyz) + cone.w, 0.0, 1.0) * max(-dot(ray, normal), 0.0);
}
