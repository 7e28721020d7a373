// A fill behind text that fades to nothing at its edges.
#define logicalSize values[0].xy

void main() {
    vec2 toEdge = min(uv, 1.0 - uv) * logicalSize;
    vec2 fade = smoothstep(vec2(0.0), min(logicalSize * vec2(0.14, 0.26), vec2(90.0, 56.0)), toEdge);
    pixel = vec4(color.rgb, color.a * fade.x * fade.y);
}
