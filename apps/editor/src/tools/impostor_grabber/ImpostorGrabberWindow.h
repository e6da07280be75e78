#pragma once

#include <QWidget>

class EditorSettings;

// The impostor creator's window. Its form (for now the window's geometry) is kept in the editor
// settings under "tools/impostor_creator".
class ImpostorGrabberWindow : public QWidget
{
	Q_OBJECT

public:
	explicit ImpostorGrabberWindow(QWidget *parent);
	~ImpostorGrabberWindow() override;

	// A missing or damaged stored form leaves the window as built.
	void restore_form(EditorSettings *settings);
	void save_form(EditorSettings *settings);
};
