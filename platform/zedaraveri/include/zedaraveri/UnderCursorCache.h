#pragma once

#include <QObject>

// What lies under the mouse cursor in the viewports (the node ID, or -1), found once per frame and
// shared by every tool that asks during the frame. A singleton from create() to destroy().
class UnderCursorCache : public QObject
{
	Q_OBJECT

public:
	static UnderCursorCache *create(QObject *parent);
	static void destroy();
	static UnderCursorCache *instance();

	void setNodeID(int id);
	int getNodeID() const { return node_id_; }
	// Once per frame: a node that left the world is no longer under the cursor.
	void update();

signals:
	void changed(int nodeId);

private:
	explicit UnderCursorCache(QObject *parent);
	~UnderCursorCache() override;

	int node_id_ = -1;
};
