// Goes before each fragment shader of this folder: what a brush and its vertices provide.
in vec2 uv;
in vec4 color;
in vec2 extra;

uniform sampler2D image;
uniform vec4 values[3];

out vec4 pixel;
