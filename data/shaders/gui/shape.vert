// Places every shape of the interface, given in pixels from the top left.
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexExtra;

uniform vec2 screenSize;

out vec2 uv;
out vec4 color;
out vec2 extra;

void main() {
    uv = vertexUv;
    color = vertexColor;
    extra = vertexExtra;
    gl_Position = vec4((vertexPosition / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
