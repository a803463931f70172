#pragma once

#include "platform/Settings.h"

/// The place chosen in the main menu, and what the lobby takes from it.
struct Place {
    QString name;
    QString joinClassKey = "class_add";
    QString noClassKey = "no_class";
    QString music; ///< None for a place that is not known.

    static Place Chosen()
    {
        const QString name = Settings::Get().GetString("quiz_location");
        if (name == "school")
            return {.name = name, .music = "Ecole"};
        if (name == "home")
            return {.name = name, .music = "Maison"};
        if (name == "youthMovement")
            return {name, "gan_add", "no_gan", "Campora"};
        if (name == "synagogue")
            return {name, "syna_add", "no_syna", "Synagogue"};
        return {name};
    }

    bool IsHome() const { return name == "home"; }
};
