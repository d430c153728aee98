#version 300 es
// One sample of a progressive ray-traced render of a block model, blended into the render so far.
//
// The model comes packed into MainTexture: slice z of the grid is a square of ModelSize texels,
// the slices laid out ModelTexSpan to a row, bottom-up. A texel holds the block's colour, and in
// its alpha 0 for an empty cell, 1 for a block without material and 2 + n for material n, whose
// type and parameters are MaterialProperties[n]. Colours are worked out in 0..255 and cut to whole
// numbers where the CPU renderer cuts them to bytes, so that the two agree.
precision highp float;
precision highp int;

uniform highp sampler2D MainTexture;
uniform highp sampler2D PreviousRender;
uniform int CurrentSample;

uniform int ModelSize;
uniform int ModelTexSpan;
uniform int ModelTexSize;
uniform int MinX;
uniform int MinY;
uniform int MinZ;
uniform int MaxX;
uniform int MaxY;
uniform int MaxZ;
uniform vec4 MaterialProperties[16];

uniform vec3 ScreenUpperLeftPosition;
uniform vec3 ScreenUpperLeftDirection;
uniform vec3 ScreenUpperRightPosition;
uniform vec3 ScreenUpperRightDirection;
uniform vec3 ScreenLowerLeftPosition;
uniform vec3 ScreenLowerLeftDirection;
uniform vec3 ScreenLowerRightPosition;
uniform vec3 ScreenLowerRightDirection;

uniform float DirectLight;
uniform float AmbientLight;
uniform float BaseLight;
uniform float AmbientDistance;
uniform vec3 SunLocation;
uniform vec4 SunColor;
uniform float P1;
uniform float P2;
uniform float P3;
uniform vec3 RandomVector;
// In 0..1: glass whose transparency is below it stops the rays of this sample.
uniform float UniformRandom;

uniform vec4 BackgroundColor;
uniform vec3 GroundOrigin;
uniform vec3 GroundNormal;
// (0, 0, 0, 0): no ground.
uniform vec4 GroundColor;
// The square of the radius of a circular ground; 0 for none.
uniform float GroundRadius;
// (x0, z0, x1, z1): the ground is the rectangle x0 <= x < x1, z0 <= z < z1. Empty for the others.
uniform vec4 GroundBase;

out vec4 fragment;

const float kNoLimit = 3.4028235e38;
const float kAmbientOffset = 0.01;
const float kGlowGain = 2.0;
const int kEmissive = 1;
const int kTransparent = 2;
// Enough for the longest walk through a grid of 256 cells a side, with room for bent rays.
const int kMaxSteps = 1024;

ivec3 boxMin;
ivec3 boxMax;

// ---- The model ----

vec4 Texel(ivec3 cell) {
  ivec2 at = ivec2(cell.x + ModelSize * (cell.z % ModelTexSpan),
                   cell.y + ModelSize * (cell.z / ModelTexSpan));
  return texelFetch(MainTexture, at, 0);
}

bool InBox(ivec3 cell) { return all(greaterThanEqual(cell, boxMin)) && all(lessThanEqual(cell, boxMax)); }

// 0: empty; 1: no material; 2 + n: material n.
int Code(vec4 texel) { return int(texel.a * 255.0 + 0.5); }

vec4 Material(int code) {
  int index = code - 2;
  return index >= 0 && index < 16 ? MaterialProperties[index] : vec4(0);
}

int MaterialType(int code) { return int(Material(code).x + 0.5); }

float Emissiveness(int code) { return MaterialType(code) == kEmissive ? Material(code).y : 0.0; }

bool IsOpaque(ivec3 cell) {
  if (!InBox(cell)) return false;
  int code = Code(Texel(cell));
  return code != 0 && MaterialType(code) != kTransparent;
}

// ---- The walk from cell to cell ----

struct Walk {
  ivec3 cell;
  ivec3 step;
  vec3 tMax;
  vec3 tDelta;
  int face;
};

void Aim(inout Walk walk, vec3 position, vec3 direction) {
  walk.step = ivec3(sign(direction));
  for (int axis = 0; axis < 3; ++axis) {
    if (walk.step[axis] == 0) {
      walk.tMax[axis] = kNoLimit;
      walk.tDelta[axis] = 0.0;
    } else {
      float side = float(walk.step[axis] > 0 ? walk.cell[axis] + 1 : walk.cell[axis]);
      walk.tMax[axis] = (side - position[axis]) / direction[axis];
      walk.tDelta[axis] = 1.0 / abs(direction[axis]);
    }
  }
}

// Into the next cell; on a tie the later axis goes first. False beyond maxT or past the box.
bool Advance(inout Walk walk, float maxT) {
  int axis = walk.tMax.x < walk.tMax.y && walk.tMax.x < walk.tMax.z ? 0
             : walk.tMax.y < walk.tMax.z                            ? 1
                                                                    : 2;
  walk.face = axis;
  walk.cell[axis] += walk.step[axis];
  int index = walk.cell[axis];
  if (walk.tMax[axis] > maxT || walk.step[axis] == 0 ||
      (walk.step[axis] > 0 ? index > boxMax[axis] : index < boxMin[axis])) {
    return false;
  }
  walk.tMax[axis] += walk.tDelta[axis];
  return true;
}

// The ray parameter at which the current cell was entered.
float EntryT(Walk walk) { return walk.tMax[walk.face] - walk.tDelta[walk.face]; }

vec3 FaceNormal(Walk walk) {
  vec3 normal = vec3(0);
  normal[walk.face] = -float(walk.step[walk.face]);
  return normal;
}

// ---- Casting rays ----

struct Hit {
  vec3 position;
  vec3 normal;
  vec3 color;
  int code;
};

// The glass passed by the last cast, in 0..255; its alpha is the light left untinted.
vec4 mixColor;

void MixIn(vec3 glass, float tint) {
  float share = mixColor.a / 255.0;
  mixColor.rgb = floor(clamp(share * glass + (1.0 - share) * mixColor.rgb, 0.0, 255.0));
  mixColor.a = floor((1.0 - tint) * mixColor.a);
}

// Walks from the cell that holds the start, which is not tested, through glass to a block.
bool Cast(vec3 position, vec3 direction, float maxT, out Hit hit) {
  mixColor = vec4(0, 0, 0, 255);
  hit = Hit(vec3(0), vec3(0), vec3(0), 0);
  Walk walk;
  walk.cell = ivec3(floor(position));
  walk.face = 0;
  Aim(walk, position, direction);
  bool inGlass = false;
  for (int i = 0; i < kMaxSteps; ++i) {
    if (!Advance(walk, maxT)) return false;
    if (!InBox(walk.cell)) continue;
    vec4 texel = Texel(walk.cell);
    int code = Code(texel);
    if (code == 0) {
      inGlass = false;
      continue;
    }
    vec4 material = Material(code);
    bool isGlass = int(material.x + 0.5) == kTransparent;
    if (!isGlass || (!inGlass && material.y < abs(UniformRandom))) {
      hit = Hit(position + direction * EntryT(walk), FaceNormal(walk), floor(texel.rgb * 255.0 + 0.5),
                code);
      return true;
    }
    // A run of glass cells is one pane: only its first cell acts on the ray.
    if (inGlass) continue;
    inGlass = true;
    MixIn(floor(texel.rgb * 255.0 + 0.5), material.w);
    if (material.z > 0.0) {
      // Bent toward the sample's random direction, from where the ray entered the glass.
      float t = EntryT(walk);
      maxT -= t;
      position += direction * t;
      direction = normalize(direction + RandomVector * material.z * 0.1);
      Aim(walk, position, direction);
    }
  }
  return false;
}

// The slab test: the parameter at which the ray enters the box, negative when it starts inside.
bool FindEntry(vec3 position, vec3 direction, out float entry) {
  vec3 low = vec3(boxMin);
  vec3 high = vec3(boxMax) + 1.0;
  entry = -kNoLimit;
  float exit = kNoLimit;
  for (int axis = 0; axis < 3; ++axis) {
    float start = position[axis];
    if (direction[axis] == 0.0) {
      if (start < low[axis] || start >= high[axis]) return false;
      continue;
    }
    float inverse = 1.0 / direction[axis];
    float t1 = inverse * (low[axis] - start);
    float t2 = inverse * (high[axis] - start);
    entry = max(entry, min(t1, t2));
    exit = min(exit, max(t1, t2));
  }
  return exit >= 0.0 && exit >= entry;
}

// Skips ahead to the box, stopping one unit short because the walk never tests its first cell.
bool CastToBox(vec3 position, vec3 direction, float maxT, out Hit hit) {
  mixColor = vec4(0, 0, 0, 255);
  hit = Hit(vec3(0), vec3(0), vec3(0), 0);
  float entry;
  if (any(greaterThan(boxMin, boxMax)) || !FindEntry(position, direction, entry)) return false;
  if (entry < 1.0) return Cast(position, direction, maxT, hit);
  if (maxT < entry) return false;
  float skipped = entry - 1.0;
  return Cast(position + direction * skipped, direction, maxT - skipped, hit);
}

// ---- The ground ----

bool FindGround(vec3 position, vec3 direction, out vec3 point) {
  point = vec3(0);
  if (GroundColor == vec4(0)) return false;
  float approach = dot(direction, GroundNormal);
  if (abs(approach) < 1e-4) return false;
  float t = dot(GroundNormal, GroundOrigin - position) / approach;
  if (t < -1e-5) return false;
  point = position + direction * max(t, 0.0);
  if (GroundBase.z > GroundBase.x) {
    return point.x >= GroundBase.x && point.x < GroundBase.z && point.z >= GroundBase.y &&
           point.z < GroundBase.w;
  }
  if (GroundRadius > 0.0) {
    vec3 offset = point - GroundOrigin;
    return dot(offset, offset) <= GroundRadius;
  }
  return true;
}

// ---- Light ----

vec3 ToBytes(vec3 channels) { return floor(clamp(channels, 0.0, 255.0)); }

// The colour of a surface seen through glass.
vec3 SeenThrough(vec4 glass, vec3 color) {
  if (glass.a >= 255.0) return color;
  vec3 filter_ = mix(glass.rgb / 255.0, vec3(1), glass.a / 255.0);
  return ToBytes(color * filter_);
}

// The colour of one sample: rgb in 0..255 and its coverage in 0..1.
vec4 Trace(vec3 position, vec3 direction) {
  vec3 sun = floor(SunColor.rgb * 255.0 + 0.5);
  Hit hit;
  vec3 color;
  vec3 point;
  vec3 normal;
  float glow = 0.0;
  bool found = CastToBox(position, direction, kNoLimit, hit);
  vec4 glass = mixColor;
  if (found) {
    point = hit.position;
    normal = hit.normal;
    color = hit.color;
    glow = Emissiveness(hit.code);
  } else if (FindGround(position, direction, point)) {
    normal = vec3(0, 1, 0);
    color = floor(GroundColor.rgb * 255.0 + 0.5);
  } else {
    // Glass with nothing behind it shows only against a transparent background.
    if (BackgroundColor.a == 0.0 && glass.a < 255.0) return vec4(glass.rgb, glass.a / 255.0);
    return vec4(floor(BackgroundColor.rgb * 255.0 + 0.5), BackgroundColor.a);
  }
  color = SeenThrough(glass, color);

  // The sun, from a point of its square; glass on the way tints it.
  vec3 toSun = normalize(SunLocation - point);
  float cosine = dot(toSun, normal);
  float direct = 0.0;
  if (cosine > 0.0 && !CastToBox(point, toSun, kNoLimit, hit)) {
    direct = cosine * DirectLight;
    vec3 sunLight = ToBytes(mix(mixColor.rgb, sun, mixColor.a / 255.0));
    // The sunlight dyes the surface in proportion to its strength.
    vec3 dyed = floor(sunLight * color / 256.0);
    color = ToBytes(mix(color, dyed, direct));
  }
  vec3 albedo = color / 255.0;
  vec3 light = sun / 255.0 * (direct + BaseLight) + albedo * glow;

  // One ambient ray, cosine-weighted about the normal: the sky, a glow or nothing.
  vec3 around = normal.x != 0.0   ? vec3(normal.x * P3, P1, P2)
                : normal.y != 0.0 ? vec3(P1, normal.y * P3, P2)
                                  : vec3(P1, P2, normal.z * P3);
  vec3 start = point + around * kAmbientOffset;
  vec3 ambient = vec3(0);
  if (!IsOpaque(ivec3(floor(start)))) {
    if (!CastToBox(start, around, AmbientDistance, hit)) {
      ambient = sun / 255.0 * AmbientLight;
    } else {
      ambient = hit.color / 255.0 * Emissiveness(hit.code) * kGlowGain;
    }
  }
  return vec4(ToBytes(albedo * (light + ambient) * 255.0), 1);
}

// The camera ray at (u, v) of the image, from the rays through its four corners. Their start
// points lie on the near plane and move linearly across the image; so do their directions once
// scaled to reach one unit along the camera's axis, but unit directions do not: mixing those
// bends the rays of the inner pixels by part of a pixel, differently for each sample's offset.
void CameraRay(vec2 uv, out vec3 position, out vec3 direction) {
  vec3 axis = normalize(cross(ScreenUpperRightPosition - ScreenUpperLeftPosition,
                              ScreenLowerLeftPosition - ScreenUpperLeftPosition));
  vec3 upperLeft = ScreenUpperLeftDirection / abs(dot(ScreenUpperLeftDirection, axis));
  vec3 upperRight = ScreenUpperRightDirection / abs(dot(ScreenUpperRightDirection, axis));
  vec3 lowerLeft = ScreenLowerLeftDirection / abs(dot(ScreenLowerLeftDirection, axis));
  vec3 lowerRight = ScreenLowerRightDirection / abs(dot(ScreenLowerRightDirection, axis));
  position = mix(mix(ScreenUpperLeftPosition, ScreenUpperRightPosition, uv.x),
                 mix(ScreenLowerLeftPosition, ScreenLowerRightPosition, uv.x), uv.y);
  direction =
      normalize(mix(mix(upperLeft, upperRight, uv.x), mix(lowerLeft, lowerRight, uv.x), uv.y));
}

void main() {
  boxMin = ivec3(MinX, MinY, MinZ);
  boxMax = ivec3(MaxX, MaxY, MaxZ);

  // Pixels from the top left, as the camera's corner rays count them.
  ivec2 size = textureSize(PreviousRender, 0);
  ivec2 target = ivec2(gl_FragCoord.xy);
  float u = float(target.x) / float(size.x);
  float v = float(size.y - 1 - target.y) / float(size.y);
  vec3 position;
  vec3 direction;
  CameraRay(vec2(u, v), position, direction);
  vec4 sample_ = Trace(position, direction);

  // The render keeps the mean colour of the covered part of each pixel, and the mean coverage.
  vec4 traced = vec4(sample_.rgb / 255.0, sample_.a);
  if (CurrentSample <= 0) {
    fragment = traced;
    return;
  }
  vec4 previous = texelFetch(PreviousRender, target, 0);
  float count = float(CurrentSample);
  float coverage = previous.a * count + traced.a;
  vec3 covered = previous.rgb * previous.a * count + traced.rgb * traced.a;
  fragment = vec4(coverage > 0.0 ? covered / coverage : vec3(0), coverage / (count + 1.0));
}
