#pragma once

#include <QObject>
#include <QVector>

class QMenu;

namespace nodes
{
class NodeIconProvider;
}

// The "create node" menus: one entry per node type the editor can create, with its icon.
class Creators : public QObject
{
	Q_OBJECT

public:
	explicit Creators(nodes::NodeIconProvider *iconProvider, QObject *parent = nullptr);
	~Creators() override;

	static QVector<int> getCreatableTypes();
	// Adds the entries to menu; asChild: the new node goes under the selected one.
	void createMenu(QMenu *menu, bool asChild);

signals:
	void createNodeRequested(int nodeType, bool asChild);

private:
	nodes::NodeIconProvider *icon_provider_;
};
