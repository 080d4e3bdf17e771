#pragma once

// The viewer's language: German, its own, or English where the desktop asks
// for English before German. Qt's own texts (the file dialog, the standard
// buttons) follow, from Qt's translations as Debian installs them.

#include <QStringList>

enum class Language { German, English };

// The first of the desktop's languages the viewer speaks; German if none.
Language languageFor(const QStringList &uiLanguages);
Language systemLanguage();

// Installs the translations for `language`, and removes those of another.
// False where one is missing: those texts stay in their source language.
bool useLanguage(Language language);
