#pragma once

#include <QString>

// The editor's own data files that previews draw with, written at build time and by tests into
// their projects. Each write goes beside the file and is renamed over it, and only when the content
// changes; false with the reason otherwise.
namespace render
{

// "editor2/meshes/custom_material_preview.mesh": a UV sphere of radius 1 about the origin, with
// normals and UVs (u once around, v from the top pole down), one surface.
bool writeMaterialPreviewMesh(const QString &path, QString *error = nullptr);
// "editor2/textures/surface_texture_for_preview.texture": a 256 x 256 checker of two greys in cells of
// 32 texels, what a preview shows on a surface whose material has no texture of its own.
bool writePreviewCheckerTexture(const QString &path, QString *error = nullptr);

} // namespace render
