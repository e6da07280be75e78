#include <zedaraveri/nodes/Creators.h>

#include <zedaraveri/nodes/NodeIconProvider.h>
#include <zedaraveri/nodes/NodeIconStorage.h>

#include <Orvanta/Node.h>
#include <Orvanta/Trace.h>
#include <Orvanta/World.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

Creators::Creators(nodes::NodeIconProvider *iconProvider, QObject *parent)
	: QObject(parent)
	, icon_provider_(iconProvider)
{
	Orvanta::Trace::record("created Creators");
}

Creators::~Creators()
{
	Orvanta::Trace::record("destroyed Creators");
}

QVector<int> Creators::getCreatableTypes()
{
	return {Orvanta::Node::NODE_DUMMY, Orvanta::Node::OBJECT_MESH_STATIC};
}

void Creators::createMenu(QMenu *menu, bool asChild)
{
	if (!menu)
		return;
	// Nodes go into the open world: without one the entries stay, greyed out.
	const bool world = Orvanta::World::isLoaded();
	for (int type : getCreatableTypes())
	{
		// New nodes are named after the English type name; the menu shows it translated.
		const QByteArray name = nodes::NodeIconStorage::getTypeName(type).toUtf8();
		QAction *action = menu->addAction(QCoreApplication::translate("nodes::NodeIconStorage", name.constData()));
		action->setEnabled(world);
		if (icon_provider_)
			action->setIcon(icon_provider_->getIcon(type));
		// The menu may outlive this object (or the reverse): the connection ends with either.
		connect(action, &QAction::triggered, this, [this, type, asChild] { emit createNodeRequested(type, asChild); });
	}
}
