uniform sampler2D baseMap;
uniform sampler2D pathMap;
uniform sampler2D arenaMap;
uniform sampler2D rockMap;
uniform sampler2D splatMap;
uniform float splatScale;
uniform highp sampler2DShadow shadowMap;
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

vec3 Terrain() {
    vec4 splat = texture(splatMap, texturePoint * splatScale);
    vec3 ground = mix(texture(baseMap, texturePoint).rgb, texture(rockMap, texturePoint).rgb, splat.b);
    ground = mix(ground, texture(pathMap, texturePoint).rgb, splat.r);
    return mix(ground, texture(arenaMap, texturePoint).rgb, max(splat.g, splat.a));
}

void main() {
    pixel = vec4(shaded.rgb + sunlit * Sunshine(), shaded.a);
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
