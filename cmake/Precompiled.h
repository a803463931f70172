#pragma once

// The stable sorts of libstdc++ 12 call a function that it has itself deprecated.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#include <memory>
#pragma clang diagnostic pop

#include <QtCore>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

#include <coroutine>
#include <functional>
#include <optional>
#include <ranges>
#include <variant>
#include <vector>
