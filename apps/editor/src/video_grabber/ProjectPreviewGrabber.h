#pragma once

#include <QObject>

namespace OrvantaEditor { class Presenter; }

// Keeps the project's preview picture current as worlds are saved.
class ProjectPreviewGrabber : public QObject
{
	Q_OBJECT

public:
	explicit ProjectPreviewGrabber(OrvantaEditor::Presenter *presenter);
	~ProjectPreviewGrabber() override;
};
