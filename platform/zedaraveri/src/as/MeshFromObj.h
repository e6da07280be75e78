#pragma once

#include <QByteArray>
#include <QString>

namespace as
{

// Converts a Wavefront OBJ text into the editor's ".mesh" JSON: one vertex per distinct
// position/uv/normal triple, faces fanned into triangles, one surface per "usemtl" name.
class MeshFromObj
{
public:
	// False, with the reason (line number included), for a file that is no usable mesh.
	static bool convert(const QByteArray &obj, const QString &name, QByteArray *mesh, QString *error);
};

} // namespace as
