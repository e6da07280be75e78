#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/OGUID.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace as
{
class AssetManager;
}

namespace nodes
{

// Makes the nodes the create menus ask for: in the open world, at the point the editor's view looks
// at, with a name no node has yet, under the selected node when asked to, selected afterwards; the
// node and its selection are one undo step. A static mesh takes the mesh asset (or the mesh of the
// model) selected in the editor, else asks for one. GUI thread only.
class NodeCreator : public QObject
{
	Q_OBJECT

public:
	// Asks for a mesh asset or a model's mesh runtime; empty when the user cancelled. An asset chooser
	// unless replaced.
	using MeshChooser = std::function<Orvanta::OGUID()>;
	// Tells why nothing was made; a message box unless replaced.
	using Notice = std::function<void(const QString &text)>;
	// Where a new node goes, in world space; false when no view is open (the origin is used).
	using PointSource = std::function<bool(Orvanta::Math::dvec3 &point)>;

	NodeCreator(as::AssetManager *assets, QWidget *dialogParent, QObject *parent = nullptr);

	void setMeshChooser(MeshChooser chooser);
	void setNotice(Notice notice);
	void setPointSource(PointSource source) { point_source_ = std::move(source); }

	// The new node's ID; -1 when nothing was made (no world, chooser cancelled, mesh gone).
	int create(int type, bool asChild);

	// base when no node is called so, else the first free "base_N" from 2 on.
	static QString uniqueName(const QString &base);

private:
	Orvanta::OGUID meshToUse() const;
	// The file of a mesh asset or of a model's mesh runtime; empty when the project has neither.
	QString meshFile(const Orvanta::OGUID &mesh) const;

	as::AssetManager *assets_;
	QPointer<QWidget> dialog_parent_;
	MeshChooser chooser_;
	Notice notice_;
	PointSource point_source_;
};

} // namespace nodes
