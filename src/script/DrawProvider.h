#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vevezo/RptProviders.h>

namespace vevezo {

// What a drawing script sees of the report provider: its published values, read only, so that
// a drawing cannot change the report it draws. A provider gone meanwhile reads as empty.
class DrawProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ID READ ID)
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QString XML READ XML)
    Q_PROPERTY(int Default READ Default)
    Q_PROPERTY(int State READ State)
    Q_PROPERTY(int RptID READ RptID)
    Q_PROPERTY(QString FileName READ FileName)
    Q_PROPERTY(int Tag READ Tag)

public:
    DrawProvider(IRptProvider* provider, QObject* parent) : QObject(parent), provider_(provider) {}

    int ID() const { return provider_ ? provider_->ID() : 0; }
    QString Name() const { return provider_ ? provider_->Name() : QString(); }
    QString XML() const { return provider_ ? provider_->XML() : QString(); }
    int Default() const { return provider_ ? provider_->Default() : 0; }
    int State() const { return provider_ ? int(provider_->State()) : 0; }
    int RptID() const { return provider_ ? provider_->RptID() : 0; }
    QString FileName() const { return provider_ ? provider_->FileName() : QString(); }
    int Tag() const { return provider_ ? provider_->Tag() : 0; }

private:
    QPointer<IRptProvider> provider_;
};

} // namespace vevezo
