import QtQuick
import Pavira.Platform

SceneStage {}
