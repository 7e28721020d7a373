// A plate's rims and the border of its face: paint that gives way to steel toward the edges.
// The colour is the tint times the facet's light, and `extra` the place in plate units, y up.
#define halfSize values[0].xy
#define chamfer values[0].z
#define pixelsPerUnit values[0].w
#define steel values[1].rgb
#define glint values[1].a
#define wear values[2].x
#define edgePresence values[2].y
#define relief values[2].z
#define coreExposure values[2].w

// Plate units inward from the chamfered outline.
float Depth(vec2 place) {
    vec2 toEdge = halfSize - abs(place);
    return min(min(toEdge.x, toEdge.y), (toEdge.x + toEdge.y - chamfer) * 0.7071);
}

// From 0 to 1 as the value passes 0, over that width.
float Ramp(float value, float width) {
    return clamp(value / width + 0.5, 0.0, 1.0);
}

void main() {
    vec4 surface = texture(image, uv);
    float rim = min(6.5, 0.32 * min(halfSize.x, halfSize.y));
    float depth = Depth(extra);
    float inside = depth - rim;
    float onFace = step(0.0, inside);

    // Knocks land on the crest first and on the corners most, and reach only a little way in.
    vec2 toEdge = halfSize - abs(extra);
    float corner = max(0.0, 1.0 - max(toEdge.x, toEdge.y) / (6.0 * rim));
    float across = depth / rim;
    float onRim = 0.34 + 0.08 * edgePresence + 0.40 * (1.0 - across);
    float knocks = mix(onRim, 0.56 - 0.22 * across, onFace) + 0.12 * corner;
    float bareness = knocks * (wear + 0.18) - surface.a;
    float bare = Ramp(bareness, 0.045);
    float lip = Ramp(bareness + 0.04, 0.045) - bare;

    // What paint is left on a rim is rubbed thin, so the bevel still reads under it.
    vec3 metal = steel * (0.46 + 0.50 * surface.a);
    vec3 paint = mix(surface.rgb, metal, (1.0 - onFace) * (2.0 * glint + 0.22 * edgePresence));
    vec3 lit = mix(paint * (1.0 - 2.0 * relief * lip), metal, bare * mix(1.0, 0.7, onFace));

    // The rim shades the recessed face under the lamp, and grime gathers along its foot.
    float shadow = 1.0 - Ramp(Depth(extra + vec2(-1.2, 2.4)) - rim, 2.5);
    float grime = max(0.0, 1.0 - inside / 15.0);
    float face = coreExposure * (1.0 - 0.45 * shadow) * (1.0 - 0.22 * grime * grime);
    lit *= mix(1.0, face, onFace);

    // The last pixel fades, which smooths the chamfers.
    pixel = vec4(lit * color.rgb, clamp(depth * pixelsPerUnit + 0.5, 0.0, 1.0));
}
