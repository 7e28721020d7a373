uniform highp int shadowedLamp;
uniform float spotShadowStrength;
uniform mat4 spotProjection;
uniform highp sampler2DShadow spotShadowMap;

flat in highp int lamp;
flat in vec4 place;
flat in vec4 cone;
flat in vec3 color;
in vec3 worldPoint;

out vec4 pixel;  // how far the ground below moves towards white

// Looked up this far above the pool, so that the paving does not shade itself.
const vec3 ShadowLift = vec3(0.0, 0.1, 0.0);

void main() {
    pixel = vec4(color * LampShare(place, cone, worldPoint, vec3(0, 1, 0)), 0.0);
#ifdef SPOT_SHADOW
    vec4 seen = spotProjection * vec4(worldPoint + ShadowLift, 1.0);
    float open = texture(spotShadowMap, seen.xyz / max(seen.w, 1e-4) * 0.5 + 0.5);
    if (lamp == shadowedLamp) pixel *= mix(1.0, open, spotShadowStrength);
#endif
}
