#pragma once

#include <QHash>
#include <QObject>

class EditorLogic;

namespace world
{

// Editor-only marks on world nodes, by node ID and extension number (tools ask, for instance,
// whether a node must be left alone). The marks of a node go when it leaves the world, all of them
// when the world closes. One instance, reached through get(); GUI thread only.
class NodeExtensions : public QObject
{
	Q_OBJECT

public:
	explicit NodeExtensions(EditorLogic *editorLogic);
	~NodeExtensions() override;

	// The instance made at start-up; null before it or after it is gone.
	static NodeExtensions *get();

	// Follows the editor logic's world and node events.
	void init();

	bool checkExtension(int nodeID, int extension) const;
	void setExtension(int nodeID, int extension, bool enabled);
	void clear();

private:
	EditorLogic *editor_logic_;
	QHash<int, quint64> marks_; // a bit per extension number below 64
};

} // namespace world
