#pragma once

#include <packages/ui/ModelItem.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/Vector.h>

#include <QIcon>
#include <QModelIndex>
#include <QString>
#include <QVector>
#include <QWidget>

class ClickableLabel;
class QCheckBox;
class QLabel;
class QPoint;
class QPushButton;
class Thumbnails;
class TreeItemView;

namespace as
{
class AssetManager;
}
namespace core
{
class TreeModel;
}

namespace pkg
{

class Package;

// What a loaded package holds, as a check-box tree of folders, assets and plain files, each tested
// against the project before anything is written: plain, yellow ("will be renamed") or red with the
// reason. Dependencies can be forced in (green). The user's choice leaves as importAssets.
class ImportPackageWindow : public QWidget
{
	Q_OBJECT

public:
	// None is owned; the package outlives the window.
	ImportPackageWindow(as::AssetManager *asset_manager, Thumbnails *thumbnails, Package *package,
		const QString &base_name, QWidget *parent = nullptr);
	~ImportPackageWindow() override;

	// For tests: the parts of the window.
	core::TreeModel *model() const { return model_; }
	TreeItemView *view() const { return view_; }
	QCheckBox *force_box() const { return force_box_; }
	ClickableLabel *force_label() const { return force_label_; }
	QLabel *version_label() const { return version_label_; }
	QLabel *space_label() const { return space_label_; }
	QLabel *size_label() const { return size_label_; }
	QPushButton *import_button() const { return import_button_; }

Q_SIGNALS:
	// Positions in the package's asset list and plain-file list, in tree order.
	void importAssets(const Orvanta::Vector<int> &assets, const Orvanta::Vector<int> &files);

private:
	as::AssetManager *asset_manager_;
	Thumbnails *thumbnails_;
	Package *package_;
	core::TreeModel *model_ = nullptr;
	QLabel *version_label_ = nullptr;
	QLabel *space_label_ = nullptr;
	TreeItemView *view_ = nullptr;
	QCheckBox *force_box_ = nullptr;
	ClickableLabel *force_label_ = nullptr;
	QLabel *size_label_ = nullptr;
	QPushButton *import_button_ = nullptr;
	QIcon folder_icon_;
	QIcon file_folder_icon_;
	bool force_dependencies_ = false;
	bool busy_ = false;
};

} // namespace pkg
