#pragma once

#include <QByteArray>

namespace world
{

// The world presenter's options.
class IWorldSettings
{
public:
	virtual ~IWorldSettings() = default;

	// The hierarchy's expanded and selected items, per project; empty when none.
	virtual QByteArray getTreeState() const = 0;
	virtual void setTreeState(const QByteArray &state) = 0;
	// Selecting a node in a viewport scrolls the hierarchy to it; false when unset.
	virtual bool getFollowSelection() const = 0;
	virtual void setFollowSelection(bool enabled) = 0;
};

} // namespace world
