uniform sampler2D baseMap;
uniform sampler2D pathMap;
uniform sampler2D arenaMap;
uniform sampler2D rockMap;
uniform sampler2D splatMap;
uniform float splatScale;
uniform highp sampler2DShadow shadowMap;
uniform int lampCount;
uniform vec4 lampPlaces[4];  // w: one over the squared range
uniform vec4 lampColors[4];
uniform vec4 lampCones[4];
uniform vec3 fogColor;
uniform sampler2D veilMap;
uniform float veilScale;
uniform float veilFloor;

in vec4 shaded;
in vec3 sunlit;
in vec3 emission;
in vec3 albedo;
in vec2 texturePoint;
in vec3 shadowPoint;
in vec3 worldPoint;
in vec3 worldNormal;
in float fogDepth;

out vec4 pixel;

float Sunshine() {
#if !defined(SHADOWS)
    return 1.0;
#elif defined(WIDE_SHADOWS)
    return (textureOffset(shadowMap, shadowPoint, ivec2(-1, 0)) +
            textureOffset(shadowMap, shadowPoint, ivec2(1, 0)) +
            textureOffset(shadowMap, shadowPoint, ivec2(0, -1)) +
            textureOffset(shadowMap, shadowPoint, ivec2(0, 1)) + texture(shadowMap, shadowPoint)) / 5.0;
#else
    return texture(shadowMap, shadowPoint);
#endif
}

vec3 Lamplight() {
    vec3 total = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 ray = worldPoint - lampPlaces[i].xyz;
        float distanceSq = dot(ray, ray) + 1e-4;
        ray *= inversesqrt(distanceSq);
        float reach = max(1.0 - distanceSq * lampPlaces[i].w, 0.0);
        float cone = clamp(dot(ray, lampCones[i].xyz) + lampCones[i].w, 0.0, 1.0);
        total += lampColors[i].rgb * (reach * reach * cone * max(-dot(ray, worldNormal), 0.0));
    }
    return total;
}

vec3 Terrain() {
    vec4 splat = texture(splatMap, texturePoint * splatScale);
    vec3 ground = mix(texture(baseMap, texturePoint).rgb, texture(rockMap, texturePoint).rgb, splat.b);
    ground = mix(ground, texture(pathMap, texturePoint).rgb, splat.r);
    return mix(ground, texture(arenaMap, texturePoint).rgb, max(splat.g, splat.a));
}

void main() {
    pixel = vec4(shaded.rgb + sunlit * Sunshine(), shaded.a);
#ifdef LAMPS
    pixel.rgb += albedo * Lamplight();
#endif
#if defined(TERRAIN)
    pixel.rgb *= Terrain();
#elif defined(TEXTURED)
    pixel *= texture(baseMap, texturePoint);
#endif
    pixel.rgb += emission;
#ifdef VEIL
    vec4 veil = texture(veilMap, worldPoint.xz * veilScale);
    pixel.rgb = mix(pixel.rgb, veil.rgb, veil.a * step(veilFloor, worldPoint.y));
#endif
#ifdef FOG
    pixel.rgb = mix(fogColor, pixel.rgb, exp(-fogDepth * fogDepth));
#endif
}
