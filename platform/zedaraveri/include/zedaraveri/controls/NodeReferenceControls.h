#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>

#include <QObject>
#include <QSet>

class EditorLogic;

namespace as
{
class AssetManager;
}
namespace core
{
class FileCacher;
}

// Node references opened for editing in place: their content is changed in the world and saved back
// to the referenced node file. Edits end when the world closes or the node goes. GUI thread only.
class NodeReferenceControls : public QObject
{
	Q_OBJECT

public:
	NodeReferenceControls(EditorLogic *logic, as::AssetManager *assetManager, core::FileCacher *fileCacher,
		QObject *parent = nullptr);
	~NodeReferenceControls() override;

	void setEdited(int nodeId, bool edited);
	bool isEdited(int nodeId) const { return edited_.contains(nodeId); }
	// The node or one of its parents is a reference being edited.
	bool isEditedReferenceFromHierarchy(const Orvanta::Ptr<Orvanta::Node> &node) const;

	as::AssetManager *getAssetManager() const { return asset_manager_; }
	core::FileCacher *getFileCacher() const { return file_cacher_; }

signals:
	void editedChanged(int nodeId, bool edited);

private:
	as::AssetManager *asset_manager_;
	core::FileCacher *file_cacher_;
	QSet<int> edited_;
};
