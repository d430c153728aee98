#version 300 es
// The vertex stage of every material. A fragment shader declares the outputs that it needs.

uniform mat4 World;
uniform mat4 WorldToClip;
uniform bool Lit;
uniform vec4 _Color;
uniform highp sampler2D MainTexture;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexUV;

out vec4 color;
out vec2 uv;
// For point sampling: a coordinate exactly on a texel's top left corner must read that texel.
out vec2 texelUV;

const vec3 kToLight = normalize(vec3(0.3, 0.8, -0.5));
const float kAmbient = 0.55;

float Light() {
  if (!Lit || normal == vec3(0)) return 1.0;
  float facing = max(dot(normalize(mat3(World) * normal), kToLight), 0.0);
  return mix(kAmbient, 1.0, facing);
}

void main() {
  color = vertexColor * _Color * vec4(vec3(Light()), 1);
  uv = vertexUV;
  texelUV = vertexUV + vec2(1, -1) / (512.0 * vec2(textureSize(MainTexture, 0)));
  gl_Position = WorldToClip * (World * vec4(position, 1));
}
