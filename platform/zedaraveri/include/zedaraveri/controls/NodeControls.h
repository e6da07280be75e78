#pragma once

#include <QObject>
#include <QVector>

namespace nodes
{
class NodeIconProvider;
}

// Node tools of the viewports. Nodes dragged into a viewport are "being placed" until the drop
// ends; finishPlaceNodes() ends it at once (before the world is saved or the editor closes).
class NodeControls : public QObject
{
	Q_OBJECT

public:
	explicit NodeControls(nodes::NodeIconProvider *iconProvider, QObject *parent = nullptr);
	~NodeControls() override;

	void init();
	// Ends a placement still going on.
	void shutdown();

	void startPlaceNodes(const QVector<int> &nodeIds);
	bool isPlacingNodes() const { return placing_; }
	// The nodes stay where they are now; placeNodesFinished follows. Nothing happens when no
	// placement is going on.
	void finishPlaceNodes();

	nodes::NodeIconProvider *getIconProvider() const { return icon_provider_; }

signals:
	void placeNodesFinished(const QVector<int> &nodeIds);

private:
	nodes::NodeIconProvider *icon_provider_;
	bool placing_ = false;
	QVector<int> placed_;
};
