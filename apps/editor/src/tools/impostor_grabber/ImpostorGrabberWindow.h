#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <QWidget>

class EditorSettings;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace widgets
{
class BuildOnShow;
}

// The "Impostors Creator" tool window: the user ticks the textures to grab with their names and
// formats, picks the grid and sizes, presses Create for the one selected node and names the
// result; a progress dialog follows the job. The form is kept in the editor settings under
// "tools/impostor_creator".
class ImpostorGrabberWindow : public QWidget
{
	Q_OBJECT

public:
	struct TextureRow
	{
		QCheckBox *check = nullptr;
		QLineEdit *postfix = nullptr;
		QComboBox *extension = nullptr;
	};
	struct VariantRow
	{
		QRadioButton *first = nullptr;
		QRadioButton *second = nullptr;
		QButtonGroup *group = nullptr;
	};

	explicit ImpostorGrabberWindow(QWidget *parent);
	~ImpostorGrabberWindow() override;

	// A missing or damaged stored form leaves the window as built. The form's fields are set when the
	// window is built (its first show), so settings must outlive the window.
	void restore_form(EditorSettings *settings);
	void save_form(EditorSettings *settings);
	// The form is built when the window first shows; this builds it now for callers that reach it earlier.
	void ensure_built();

	// The one selected node; null when none or several are selected.
	Orvanta::Ptr<Orvanta::Node> selected_node() const;
	void update_create_button();
	// Starts a job for the selected node writing <directory>/<base name><postfix><extension> files.
	void grab(const QString &directory, const QString &base_name);

private:
	void build();
	void on_create_clicked();
	void build_textures(QWidget *group);
	void build_settings(QWidget *group);
	// The GrabKind of a texture row, by the variant chosen under it.
	int kind_of_row(int row) const;
	QStringList ticked_postfixes() const;

	Orvanta::Vector<TextureRow> texture_rows_;
	Orvanta::Vector<VariantRow> variant_rows_;
	QComboBox *resolution_ = nullptr;
	QComboBox *supersampling_ = nullptr;
	QComboBox *aspect_ = nullptr;
	QComboBox *phi_ = nullptr;
	QComboBox *theta_ = nullptr;
	QComboBox *padding_ = nullptr;
	QPushButton *create_ = nullptr;
	widgets::BuildOnShow *lazy_ = nullptr;
};
