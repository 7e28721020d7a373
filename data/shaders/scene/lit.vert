// Lit surfaces. The camera is orthographic and the sun infinitely far, so all of their light can be
// worked out at the vertices; the pixels add only texture and shadow.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 glow;

uniform mat4 viewProjection;
uniform vec3 viewDirection;
uniform vec3 ambientSky;
uniform vec3 ambientEquator;
uniform vec3 ambientGround;
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform mat4 shadowProjection;
uniform float shadowLift;
uniform float shadowStrength;
uniform vec3 fogStart;
uniform float fogDensity;

out vec4 shaded;    // the colour in full shadow, and the opacity
out vec3 sunlit;    // what the open sun adds to it
out vec3 emission;
out vec2 texturePoint;
out vec3 shadowPoint;
out vec3 worldPoint;
out float fogDepth;

const float Shininess = 18.0;

void main() {
    vec3 n = normal * inversesqrt(max(dot(normal, normal), 1e-30));
    vec3 ambient = mix(ambientEquator, n.y > 0.0 ? ambientSky : ambientGround, abs(n.y));
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        lamps += lampColors[i].rgb * LampShare(lampPlaces[i], lampCones[i], position, n);
    }
    ambient += lamps / (1.0 + lamps) * step(PoolHeight, position.y);
    float facing = max(-dot(n, sunDirection), 0.0);
    float mirror = max(-dot(n, normalize(sunDirection + viewDirection)), 0.0);
    vec3 sun = sunColor * facing * (color.rgb + glow.a * pow(mirror, Shininess));

    shaded = vec4(color.rgb * ambient + sun * (1.0 - shadowStrength), color.a);
    sunlit = sun * shadowStrength;
    emission = glow.rgb;
    texturePoint = uv;
    shadowPoint = (shadowProjection * vec4(position + n * shadowLift, 1.0)).xyz * 0.5 + 0.5;
    worldPoint = position;
    fogDepth = dot(position - fogStart, viewDirection) * fogDensity;
    gl_Position = viewProjection * vec4(position, 1.0);
}
