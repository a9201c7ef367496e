.pragma library

// Slider keyboard steps: one step per arrow key, ten with Shift held, twenty per page key.
var sliderDefaultMovementStep = 1
var sliderWithShiftMovementSteps = 10
var sliderWithPgUpPgDonwMovementSteps = 20
