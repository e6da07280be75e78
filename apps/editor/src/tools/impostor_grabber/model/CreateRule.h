#pragma once

#include <QString>
#include <QStringList>

namespace Impostors
{

// What the impostor window's Create button depends on.
struct CreateInputs
{
	int selected_nodes = 0;
	// The selected node's world bound-sphere radius.
	double radius = 0.0;
	bool any_texture = false;
	int resolution = 0;
	int supersampling = 1;
	int phi = 0;
	int theta = 0;
	float aspect = 1.0f;
	// The postfixes of the ticked textures.
	QStringList postfixes;
};

// Why Create cannot run now, as the button's tool tip says it; empty when it can.
QString create_blocker(const CreateInputs &inputs);

// A file-name piece that keeps the file in the chosen folder: no separator and no "..".
bool is_safe_name_part(const QString &part);

} // namespace Impostors
