// Diagonal hazard stripes, which can fade out toward the middle.
#define logicalSize values[0].xy
#define edgesOnly values[0].z
#define pixelsPerUnit values[0].w

const float Period = 56.0;

void main() {
    vec2 place = uv * logicalSize;
    float intoStripe = (abs(fract((place.x - place.y) / Period) - 0.5) - 0.25) * Period * 0.7071;
    float stripe = clamp(intoStripe * pixelsPerUnit + 0.5, 0.0, 1.0);
    float sides = smoothstep(0.14, 0.46, abs(uv.x - 0.5));
    pixel = vec4(color.rgb, color.a * stripe * mix(1.0, sides, edgesOnly));
}
