#include "jazyk.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {
// The toolkit's translations still file the standard buttons' texts (OK, Zrušiť, Áno, ...) under
// QDialogButtonBox, where Qt 5 asked for them; Qt 6 asks under QPlatformTheme.
class TPrekladQt : public QTranslator {
public:
    QString translate(const char* kontext, const char* text, const char* rozlisenie,
                      int n) const override
    {
        QString preklad = QTranslator::translate(kontext, text, rozlisenie, n);
        if (preklad.isEmpty() && qstrcmp(kontext, "QPlatformTheme") == 0)
            preklad = QTranslator::translate("QDialogButtonBox", text, rozlisenie, n);
        return preklad;
    }
};

struct TPrekladace {
    QString Kod = QStringLiteral("sk");
    std::unique_ptr<QTranslator> Hra;
    std::unique_ptr<QTranslator> Qt;
};

TPrekladace& Prekladace()
{
    static TPrekladace p;
    return p;
}
} // namespace

const std::vector<TJazyk>& Jazyky()
{
    static const std::vector<TJazyk> jazyky{
        {QStringLiteral("sk"), QStringLiteral("Slovenčina")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("hu"), QStringLiteral("Magyar")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("en"), QStringLiteral("English")},
    };
    return jazyky;
}

bool JeJazyk(const QString& kod)
{
    for (const TJazyk& j : Jazyky())
        if (j.Kod == kod)
            return true;
    return false;
}

QString Jazyk()
{
    return Prekladace().Kod;
}

void NastavJazyk(const QString& kod)
{
    TPrekladace& p = Prekladace();
    const QString novy = JeJazyk(kod) ? kod : Jazyky().front().Kod;
    // Removed first: a translator found later answers first, and the old one must not answer.
    for (auto* stary : {&p.Hra, &p.Qt})
        if (*stary) {
            QCoreApplication::removeTranslator(stary->get());
            stary->reset();
        }
    p.Kod = novy;
    QLocale::setDefault(QLocale(novy));
    auto hra = std::make_unique<QTranslator>();
    if (hra->load(QStringLiteral(":/i18n/pexeso_") + novy))
        p.Hra = std::move(hra);
    auto qt = std::make_unique<TPrekladQt>();
    if (qt->load(QStringLiteral("qtbase_") + novy, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        p.Qt = std::move(qt);
    // The toolkit's translation goes in first, so that the game's own answers for its contexts.
    for (auto* t : {p.Qt.get(), p.Hra.get()})
        if (t)
            QCoreApplication::installTranslator(t);
}
