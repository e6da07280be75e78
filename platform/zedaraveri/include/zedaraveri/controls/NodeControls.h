#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

#include <zedaraveri/viewport/ViewportWindowScene.h>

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

	// The viewport that node tools (dropping, placing) act in: the last one the pointer was over.
	void setCurrentViewport(ViewportWindowScene *viewport) { current_viewport_ = viewport; }
	ViewportWindowScene *getCurrentViewport() const { return current_viewport_; }

signals:
	void placeNodesFinished(const QVector<int> &nodeIds);

private:
	nodes::NodeIconProvider *icon_provider_;
	bool placing_ = false;
	QVector<int> placed_;
	QPointer<ViewportWindowScene> current_viewport_;
};
