#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QString>

namespace nodes
{

// One icon per engine node type, drawn once when first asked for: a coloured badge with the type's
// letter; an edited node reference gets a bright frame. GUI thread only.
class NodeIconStorage
{
public:
	NodeIconStorage();
	~NodeIconStorage();
	NodeIconStorage(const NodeIconStorage &) = delete;
	NodeIconStorage &operator=(const NodeIconStorage &) = delete;

	// Unknown types share one grey icon.
	QIcon getIcon(int nodeType, bool editedReference = false) const;
	// The type's display name ("Static Mesh"); "Node" for an unknown type.
	static QString getTypeName(int nodeType);

private:
	struct Look
	{
		bool known;
		QString letter;
		QColor color;
	};
	static Look lookOf(int nodeType);
	static QIcon draw(const Look &look, bool editedReference);

	mutable QHash<int, QIcon> icons_;
};

} // namespace nodes
