import Pavira.Shell

// The adult's guides of the menu scene, which the scene builds with the first form that they explain.
MenuTutorials {}
