import Pavira.Platform

SceneStage { scenes: ["Logo", "Album"] }
