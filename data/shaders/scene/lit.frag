uniform sampler2D baseMap;
uniform sampler2D pathMap;
uniform sampler2D arenaMap;
uniform sampler2D rockMap;
uniform sampler2D baseRelief;
uniform sampler2D pathRelief;
uniform sampler2D arenaRelief;
uniform sampler2D rockRelief;
uniform sampler2D splatMap;
uniform float splatScale;
uniform highp sampler2DShadow shadowMap;
uniform vec3 sunDirection;
uniform vec3 fogColor;
uniform sampler2D veilMap;
uniform float veilScale;
uniform float veilFloor;

in vec4 shaded;
in vec3 sunlit;
in vec3 emission;
in vec2 texturePoint;
in vec3 shadowPoint;
in vec3 worldPoint;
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

vec3 Layered(vec4 splat, sampler2D base, sampler2D path, sampler2D arena, sampler2D rock) {
    vec3 ground = mix(texture(base, texturePoint).rgb, texture(rock, texturePoint).rgb, splat.b);
    ground = mix(ground, texture(path, texturePoint).rgb, splat.r);
    return mix(ground, texture(arena, texturePoint).rgb, max(splat.g, splat.a));
}

// How much more or less of the sun a bump catches than level ground does.
float Relief(vec4 splat) {
    vec3 normal = Layered(splat, baseRelief, pathRelief, arenaRelief, rockRelief).xzy - 0.5;
    return max(-dot(normalize(normal), sunDirection), 0.0) / max(-sunDirection.y, 0.1);
}

void main() {
#if defined(TERRAIN)
    vec4 splat = texture(splatMap, texturePoint * splatScale);
    pixel = vec4(shaded.rgb + sunlit * (Sunshine() * Relief(splat)), shaded.a);
    pixel.rgb *= Layered(splat, baseMap, pathMap, arenaMap, rockMap);
#else
    pixel = vec4(shaded.rgb + sunlit * Sunshine(), shaded.a);
#endif
#ifdef TEXTURED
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
