#pragma once

#include <Orvanta/Vector.h>

#include <QString>

namespace depr
{

// The fields of nodes that the parameters window edits: the name, and position, rotation (degrees)
// and scale, each along X, Y and Z. Over several nodes a field shows their shared value and an edit
// sets it on all of them as one undo step. Pure logic over the engine's world, checked without a window.
class NodeFields
{
public:
	enum Field
	{
		NAME,
		POSITION_X, POSITION_Y, POSITION_Z,
		ROTATION_X, ROTATION_Y, ROTATION_Z,
		SCALE_X, SCALE_Y, SCALE_Z,
		FIELD_COUNT
	};

	// The field's text over the nodes still in the world: their shared value, "" when they differ
	// or there is none.
	static QString text(const Orvanta::Vector<int> &nodeIDs, int field);
	// Sets the typed text on every node as one undo step. A text that is no finite number, or a blank
	// name, is refused: false, nothing changes and error says why. A value the nodes already have
	// adds no step.
	static bool apply(const Orvanta::Vector<int> &nodeIDs, int field, const QString &typed, QString *error);

	// A typed number in the editor's form ("1.5", " -2e3 "); false for anything else and for values
	// that are not finite.
	static bool parseNumber(const QString &typed, double &value);
};

} // namespace depr
