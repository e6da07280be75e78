#pragma once

#include "cleaner/model/Model.h"
#include "cleaner/model/SimilarSearcher.h"
#include "cleaner/model/SimilarSettings.h"
#include "cleaner/ui/SimilarFilter.h"

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointer>

class EditorLogic;
class Menu;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPoint;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QWidget;
class Thumbnails;
class TreeItemView;

namespace as
{
class AssetManager;
}
namespace tbb
{
class Queue;
}

namespace cleaner
{

// The "Similar Assets" page of the cleaner window: the user picks what to search (kinds, folder,
// threshold, resolutions), runs the search with a progress bar and gets the groups of look-alike
// materials and textures as a tree of thumbnails, whose selection follows the editor's and back.
class SimilarTab : public QObject
{
	Q_OBJECT

public:
	// queue: where the search's jobs run, null for the editor's shared queue. logic: whose onUpdate
	// steps the search, null for the editor's own.
	SimilarTab(as::AssetManager *assets, Thumbnails *thumbnails, tbb::Queue *queue = nullptr,
		EditorLogic *logic = nullptr);
	~SimilarTab() override;

	// The page; the tab widget that shows it takes ownership.
	QWidget *widget() const { return page_; }

	void load_settings();
	void save_settings();
	const SimilarSettings &settings() const { return settings_; }

	void start_search();
	void cancel_search();
	// One editor update: a step of the search and its progress.
	void on_tick();
	void on_finished();
	void select_directory();

	// The GUIDs of the selected rows, in selection order.
	Orvanta::Vector<Orvanta::OGUID> selected_guids() const;
	// The context menu of the tree; the caller owns it.
	Menu *create_context_menu(QWidget *parent);

	// For tests.
	SimilarFilter *filter() { return &filter_; }
	SimilarSearcher *searcher() { return &searcher_; }
	Model *model() { return &model_; }
	QPushButton *refresh_button() const { return refresh_; }
	QPushButton *cancel_button() const { return cancel_; }
	QLineEdit *directory_field() const { return directory_; }
	QSpinBox *threshold_box() const { return threshold_; }
	QComboBox *compared_resolution_box() const { return compared_resolution_; }
	QComboBox *preview_resolution_box() const { return preview_resolution_; }
	TreeItemView *tree() const { return tree_; }
	QSlider *icon_size_slider() const { return icon_size_; }
	QLabel *similarity_label() const { return similarity_; }
	QProgressBar *progress_bar() const { return progress_; }

Q_SIGNALS:
	void showWhoUsesAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatNodesUseAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatAssetsUsed(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void replaceAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);

private:
	void create_widgets();
	QLayout *create_form();
	QLayout *create_top_row();
	void set_searching(bool searching);
	void on_selection_changed();
	void on_editor_selection_changed();
	void show_context_menu(const QPoint &position);

	SimilarSettings settings_;
	as::AssetManager *assets_;
	SimilarFilter filter_;
	SimilarSearcher searcher_;
	Model model_;
	// Held by the cleaner's tab widget once shown there, which may delete it first.
	QPointer<QWidget> page_;
	QPushButton *refresh_ = nullptr;
	QPushButton *cancel_ = nullptr;
	QLineEdit *directory_ = nullptr;
	QSpinBox *threshold_ = nullptr;
	QComboBox *compared_resolution_ = nullptr;
	QComboBox *preview_resolution_ = nullptr;
	TreeItemView *tree_ = nullptr;
	QSlider *icon_size_ = nullptr;
	QLabel *similarity_ = nullptr;
	QProgressBar *progress_ = nullptr;
	// Set while the tree and the editor's selection are brought into step, either way, so that
	// neither hears its own change back.
	bool syncing_selection_ = false;
};

} // namespace cleaner
