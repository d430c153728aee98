#pragma once

// The XML forms that make up a model file. A model's cells travel in its block texts, which the
// caller encodes before writing and decodes after reading, as `BlockScene` does.

#include "engine/storage/Xml.h"
#include "voxel/BlockScene.h"

namespace Quendra {

void ReadXml(XmlReader in, Sun& sun);
void ReadXml(XmlReader in, RenderSettings& settings);
void ReadXml(XmlReader in, RenderMaterialParameter& parameter);
void ReadXml(XmlReader in, RenderMaterial& material);
void ReadXml(XmlReader in, BlockModel& model);
void ReadXml(XmlReader in, BlockScene& scene);

void WriteXml(XmlWriter out, const Sun& sun);
void WriteXml(XmlWriter out, const RenderSettings& settings);
void WriteXml(XmlWriter out, const RenderMaterialParameter& parameter);
void WriteXml(XmlWriter out, const RenderMaterial& material);
void WriteXml(XmlWriter out, const BlockModel& model);
void WriteXml(XmlWriter out, const BlockScene& scene);

}  // namespace Quendra
