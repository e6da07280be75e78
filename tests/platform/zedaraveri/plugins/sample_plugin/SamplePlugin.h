#pragma once

#include <QObject>

// The smallest editor plug-in: a root object Qt's plug-in loader accepts.
class SamplePlugin : public QObject
{
	Q_OBJECT
	Q_PLUGIN_METADATA(IID "org.orvanta.editor.SamplePlugin")

public:
	SamplePlugin() { setObjectName(QStringLiteral("SamplePlugin")); }
};
