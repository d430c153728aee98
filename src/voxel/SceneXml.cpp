/*
 * Maps a scene and what hangs from it, down to the parameters of a material, to XML elements and
 * back. Where both directions treat members alike, one template lists them and takes either a
 * reader or a writer, with the object const when writing, so that names and order cannot drift
 * apart. The `ReadXml` and `WriteXml` overloads call these lists and add what differs by
 * direction, such as angles behind a setter or lists that may be left out. A scene's list names
 * its sun, render settings and model, which have their own overloads here.
 */
#include "voxel/SceneXml.h"

#include <string_view>
#include <utility>
#include <vector>

#include "voxel/ModelChecks.h"

namespace Quendra {
namespace {

constexpr std::string_view kGroundTypes[] = {"None", "Circle", "Base", "FullPlane"};
// In the order of `ERenderMaterialType`: Transparent has the value 2 and stands at index 2. A new
// type needs its name at the matching place.
constexpr std::string_view kMaterialTypes[] = {"None", "Emissive", "Transparent"};

// Each of these lists members in file order, for a reader and a writer alike.

void MembersOfLight(auto xml, auto& sun) {
  xml.Member("Color", sun.Color);
  xml.Member("DirectStrength", sun.DirectStrength);
  xml.Member("AmbientStrength", sun.AmbientStrength);
  xml.Member("AmbientBase", sun.AmbientBase);
  xml.Member("DistanceFromTarget", sun.DistanceFromTarget);
  xml.Member("TargetPosition", sun.TargetPosition);
  xml.Member("Size", sun.Size);
}

void MembersOfSettings(auto xml, auto& settings) {
  xml.Member("RenderAA", settings.RenderAA);
  xml.Member("RenderApertureSize", settings.RenderApertureSize);
  xml.Member("RenderCastAA", settings.RenderCastAA);
  xml.Member("RenderShadowAA", settings.RenderShadowAA);
  xml.Member("RenderMaxAODist", settings.RenderMaxAODist);
}

void MembersOfParameter(auto xml, auto& parameter) {
  xml.Member("Name", parameter.Name);
  xml.Member("Value", parameter.Value);
}

void MembersOfMaterial(auto xml, auto& material) {
  xml.Member("Name", material.Name);
  xml.Enum("MaterialType", material.MaterialType, kMaterialTypes);
}

void MembersOfSize(auto xml, auto& size) {
  xml.Member("XSize", size.X);
  xml.Member("YSize", size.Y);
  xml.Member("ZSize", size.Z);
}

void MembersOfBlockTexts(auto xml, auto& model) {
  xml.Member("BlockData", model.BlockData);
  xml.Member("BlockDataRLE", model.BlockDataRLE);
}

void MembersOfScene(auto xml, auto& scene) {
  xml.Member("CursorX", scene.CursorX);
  xml.Member("CursorY", scene.CursorY);
  xml.Member("CursorZ", scene.CursorZ);
  xml.Member("CameraTargetPosition", scene.CameraTargetPosition);
  xml.Member("CameraDistance", scene.CameraDistance);
  xml.Member("CameraLeftRightRotation", scene.CameraLeftRightRotation);
  xml.Member("CameraUpDownRotation", scene.CameraUpDownRotation);
  xml.Member("RenderHeight", scene.RenderHeight);
  xml.Member("Sun", scene.Sun);
  xml.Member("BackgroundColor", scene.BackgroundColor);
  xml.Enum("GroundType", scene.GroundType, kGroundTypes);
  xml.Member("GroundColor", scene.GroundColor);
  xml.Member("RenderSettings", scene.RenderSettings);
  xml.Member("Model", scene.Model);
}

}  // namespace

void ReadXml(XmlReader in, Sun& sun) {
  // The direction vectors derive from the angles, so both go through one `SetRotation`, which also
  // applies the sun's limits: with `MinUpDown` at 0, an `UpDownAngle` of -0.3 becomes 0. A missing
  // angle keeps the value that the sun already has.
  sun.SetRotation(in.Get<float>("LeftRightAngle").value_or(sun.GetLeftRightAngle()),
                  in.Get<float>("UpDownAngle").value_or(sun.GetUpDownAngle()));
  MembersOfLight(in, sun);
}

void WriteXml(XmlWriter out, const Sun& sun) {
  out.Member("LeftRightAngle", sun.GetLeftRightAngle());
  out.Member("UpDownAngle", sun.GetUpDownAngle());
  MembersOfLight(out, sun);
}

void ReadXml(XmlReader in, RenderSettings& settings) { MembersOfSettings(in, settings); }
void WriteXml(XmlWriter out, const RenderSettings& settings) { MembersOfSettings(out, settings); }

void ReadXml(XmlReader in, RenderMaterialParameter& parameter) {
  MembersOfParameter(in, parameter);
}

void WriteXml(XmlWriter out, const RenderMaterialParameter& parameter) {
  MembersOfParameter(out, parameter);
}

void ReadXml(XmlReader in, RenderMaterial& material) {
  MembersOfMaterial(in, material);
  in.Array("Parameters", "RenderMaterialParameter", material.Parameters);
}

void WriteXml(XmlWriter out, const RenderMaterial& material) {
  MembersOfMaterial(out, material);
  // A material without parameters gets no "Parameters" element at all, rather than an empty one.
  if (!material.Parameters.empty()) {
    out.Array("Parameters", "RenderMaterialParameter", material.Parameters);
  }
}

void ReadXml(XmlReader in, BlockModel& model) {
  Cell size;
  MembersOfSize(in, size);
  // Needs the three sizes read just above. The grid takes its dimensions here, while the block
  // texts read at the end are stored as text and not decoded into it.
  model.Blocks = CreateCheckedGrid(size);
  in.Member("Name", model.Name);
  // Read into a local list first, so that the model keeps the palette it had unless the member was
  // read. The assignment replaces the whole palette instead of editing the old entries.
  if (std::vector<KelColor> palette; in.Member("Palette", palette)) {
    model.Palette = std::move(palette);
  }
  if (std::vector<std::uint8_t> numbers; in.Member("PaletteMaterials", numbers)) {
    model.PaletteMaterials = std::move(numbers);
  }
  if (std::vector<RenderMaterial> materials; in.Array("Materials", "RenderMaterial", materials)) {
    model.Materials = std::move(materials);
  }
  MembersOfBlockTexts(in, model);
}

void WriteXml(XmlWriter out, const BlockModel& model) {
  const Cell size = model.GetSize();
  MembersOfSize(out, size);
  out.Member("Name", model.Name);
  out.Member("Palette", model.Palette.ToVector());
  out.Member("PaletteMaterials", model.PaletteMaterials.ToVector());
  if (!model.Materials.empty()) {
    out.Array("Materials", "RenderMaterial", model.Materials.ToVector());
  }
  MembersOfBlockTexts(out, model);
}

void ReadXml(XmlReader in, BlockScene& scene) { MembersOfScene(in, scene); }
void WriteXml(XmlWriter out, const BlockScene& scene) { MembersOfScene(out, scene); }

}  // namespace Quendra
