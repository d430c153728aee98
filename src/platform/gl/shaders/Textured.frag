#version 300 es
precision highp float;

uniform highp sampler2D MainTexture;

in vec4 color;
in vec2 texelUV;
out vec4 fragment;

void main() {
  fragment = texture(MainTexture, texelUV) * color;
  // A hole in the texture must not hide, through the depth buffer, what is drawn behind it later.
  if (fragment.a == 0.0) discard;
}
