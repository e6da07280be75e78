#pragma once

#include <zedaraveri/materialgraph/MatGraphDocument.h>

#include <Orvanta/OGUID.h>

#include <QWidget>

#include <array>

class AssetWidget;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace as
{
class AssetManager;
}

namespace MaterialEditor
{

// The window of one material graph, titled with the graph's file name: the graph's nodes as the file
// holds them (read only) and the values of its generated material, editable. "Save" writes the
// graph and makes its material again, so the viewports draw with it; closing with unsaved edits
// asks first. A graph that cannot be read opens with the reason and offers nothing to save.
class MatGraphWindow : public QWidget
{
	Q_OBJECT

public:
	// runtime: the graph's source runtime (its asset's GUID). The assets may be null (nothing loads).
	MatGraphWindow(const Orvanta::OGUID &runtime, as::AssetManager *assets, QWidget *parent = nullptr);
	~MatGraphWindow() override;

	const Orvanta::OGUID &runtime() const { return runtime_; }
	const MaterialGraph::MatGraphDocument &document() const { return document_; }
	// The text over the values: why the graph could not be read, or which assets it names are missing.
	QString message() const;

	// Reads the graph file again, unless edits are unsaved (a save later merges them over the file).
	void reload();
	// False, after telling the user why, when the graph could not be written.
	bool save();
	// The window title follows the file.
	void updateTitle();
	// Whether the window may close: no unsaved edits, or the user saved them or chose to drop them.
	bool askToClose();

Q_SIGNALS:
	// The user closed the window (not emitted when the editor takes it down).
	void closed(const Orvanta::OGUID &runtime);

protected:
	void closeEvent(QCloseEvent *event) override;

private:
	QString filePath() const;
	void showDocument();
	void showColor();
	void onColorEdited();
	void onTextureEdited();
	void onUvScaleEdited();
	void pickColor();
	void updateState();

	Orvanta::OGUID runtime_;
	as::AssetManager *assets_;
	MaterialGraph::MatGraphDocument document_;
	// Set while the fields are filled from the document, so that filling is no edit.
	bool filling_ = false;
	QLabel *message_ = nullptr;
	QTreeWidget *nodes_ = nullptr;
	QWidget *values_ = nullptr;
	QLineEdit *name_ = nullptr;
	std::array<QDoubleSpinBox *, 4> color_ = {};
	QToolButton *swatch_ = nullptr;
	AssetWidget *albedo_ = nullptr;
	std::array<QDoubleSpinBox *, 2> uvScale_ = {};
	QPushButton *save_ = nullptr;
};

} // namespace MaterialEditor
