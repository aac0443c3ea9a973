// Status effect helpers of the controller.
